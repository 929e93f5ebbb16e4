<?php
$x = 'beta gamma foxtrot kilo echo beta foxtrot lima lima alpha juliet beta';
$x .= 'echo hotel gamma foxtrot juliet beta';
$x .= 'hotel foxtrot beta';
$x .= 'hotel gamma hotel hotel beta golf golf beta foxtrot alpha echo gamma';
$x .= 'india kilo gamma lima india lima gamma india kilo hotel kilo';
$x .= 'kilo hotel echo india lima echo delta';
$x .= 'alpha golf india alpha gamma kilo';
$x .= 'lima hotel lima delta kilo beta delta gamma kilo';
$x .= 'beta delta echo alpha kilo alpha gamma india juliet echo alpha beta';
echo strlen($x);
