<?php
$x = 'echo gamma gamma foxtrot gamma india beta hotel hotel foxtrot alpha gamma';
$x .= 'gamma golf gamma delta echo kilo echo india juliet kilo';
$x .= 'india foxtrot hotel india hotel golf';
$x .= 'hotel delta beta';
$x .= 'alpha delta lima foxtrot golf india delta foxtrot beta echo';
$x .= 'foxtrot alpha juliet echo gamma lima beta';
$x .= 'golf gamma gamma echo delta';
$x .= 'kilo hotel golf juliet juliet beta golf gamma kilo alpha beta delta';
$x .= 'alpha kilo gamma india lima india beta golf beta echo';
$x .= 'beta hotel india india alpha delta hotel beta echo lima foxtrot';
$x .= 'juliet kilo juliet delta golf delta foxtrot alpha foxtrot echo india kilo';
$x .= 'juliet foxtrot golf alpha beta gamma kilo beta hotel delta lima gamma';
$x .= 'foxtrot foxtrot alpha lima lima';
$x .= 'alpha hotel alpha lima alpha hotel alpha';
$x .= 'alpha beta gamma lima beta delta hotel gamma hotel echo alpha alpha';
$x .= 'echo lima india kilo juliet kilo golf india kilo echo delta';
$x .= 'golf hotel echo alpha golf echo';
echo strlen($x);
