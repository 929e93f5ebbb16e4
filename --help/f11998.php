<?php
$x = 'hotel kilo delta golf';
$x .= 'alpha gamma india';
$x .= 'golf echo india india golf kilo echo alpha';
$x .= 'beta juliet lima alpha lima delta juliet juliet beta golf kilo';
$x .= 'beta kilo alpha golf india gamma kilo gamma';
$x .= 'foxtrot golf delta india echo hotel';
echo strlen($x);
