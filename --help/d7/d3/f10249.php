<?php
$x = 'delta delta juliet foxtrot golf';
$x .= 'alpha alpha echo kilo kilo foxtrot alpha beta foxtrot kilo';
$x .= 'alpha india foxtrot kilo gamma india hotel lima gamma alpha delta';
echo strlen($x);
