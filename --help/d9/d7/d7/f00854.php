<?php
$x = 'gamma delta hotel kilo india golf kilo echo echo';
$x .= 'alpha golf delta echo juliet gamma echo';
$x .= 'hotel hotel beta golf delta lima alpha';
$x .= 'india juliet beta lima';
$x .= 'echo kilo beta foxtrot delta echo alpha india';
echo strlen($x);
