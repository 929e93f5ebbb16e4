<?php
$x = 'gamma golf delta';
$x .= 'juliet lima alpha echo kilo delta gamma hotel beta kilo echo';
$x .= 'foxtrot echo juliet foxtrot alpha';
$x .= 'lima delta hotel echo echo foxtrot';
$x .= 'beta india foxtrot';
echo strlen($x);
