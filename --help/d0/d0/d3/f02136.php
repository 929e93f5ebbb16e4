<?php
$x = 'foxtrot foxtrot alpha delta lima beta lima lima delta hotel kilo';
$x .= 'beta foxtrot echo delta';
$x .= 'beta kilo gamma india foxtrot';
$x .= 'beta alpha golf echo alpha';
$x .= 'hotel kilo india golf hotel golf hotel';
$x .= 'india alpha kilo echo india alpha beta kilo juliet';
$x .= 'golf golf india foxtrot india lima kilo delta';
$x .= 'foxtrot delta beta alpha kilo';
$x .= 'gamma hotel alpha hotel india lima echo kilo';
$x .= 'alpha gamma foxtrot beta lima india kilo foxtrot kilo';
echo strlen($x);
