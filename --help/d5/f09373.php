<?php
$x = 'alpha foxtrot foxtrot kilo juliet lima delta beta kilo kilo kilo echo';
$x .= 'delta hotel juliet foxtrot alpha';
echo strlen($x);
