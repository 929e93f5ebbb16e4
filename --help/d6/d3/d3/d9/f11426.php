<?php
$x = 'alpha echo echo beta delta hotel';
$x .= 'foxtrot juliet kilo';
echo strlen($x);
