<?php
$x = 'golf gamma delta juliet kilo hotel hotel foxtrot echo delta';
$x .= 'gamma echo echo beta kilo juliet kilo gamma golf';
$x .= 'beta beta kilo delta golf beta golf alpha';
$x .= 'gamma echo hotel gamma hotel india hotel golf alpha golf';
$x .= 'delta gamma alpha delta gamma juliet echo india beta echo india juliet';
$x .= 'hotel foxtrot juliet echo beta alpha foxtrot';
$x .= 'hotel india echo echo juliet echo hotel';
$x .= 'gamma lima golf juliet gamma delta golf gamma delta';
$x .= 'alpha india alpha gamma gamma alpha golf';
$x .= 'echo gamma alpha golf echo delta';
$x .= 'gamma gamma delta alpha india golf hotel foxtrot golf kilo golf juliet';
$x .= 'echo india alpha kilo alpha hotel';
$x .= 'beta india juliet hotel kilo delta india beta foxtrot alpha';
$x .= 'gamma echo india foxtrot golf';
$x .= 'kilo foxtrot lima foxtrot';
$x .= 'lima delta alpha golf gamma foxtrot';
$x .= 'juliet india foxtrot alpha';
echo strlen($x);
