<?php
$x = 'beta echo india foxtrot';
$x .= 'kilo alpha hotel alpha beta delta beta gamma lima';
$x .= 'golf gamma juliet kilo juliet lima india golf';
$x .= 'alpha kilo delta';
$x .= 'kilo beta echo juliet juliet echo beta india';
$x .= 'hotel india kilo kilo';
$x .= 'kilo lima india foxtrot delta';
$x .= 'echo india hotel hotel hotel kilo hotel foxtrot beta alpha golf beta';
$x .= 'golf india foxtrot beta lima beta echo gamma';
$x .= 'alpha foxtrot beta foxtrot gamma juliet india beta golf india echo';
$x .= 'echo india echo kilo gamma kilo golf alpha';
$x .= 'alpha golf delta alpha golf gamma beta kilo alpha juliet kilo';
$x .= 'gamma india juliet lima india gamma foxtrot alpha';
$x .= 'lima foxtrot kilo india hotel foxtrot';
$x .= 'beta alpha kilo beta kilo hotel';
echo strlen($x);
