<?php
$x = 'hotel gamma alpha hotel golf golf juliet';
$x .= 'delta alpha hotel foxtrot juliet hotel kilo delta echo juliet echo golf';
$x .= 'delta beta echo echo beta lima';
$x .= 'lima beta hotel alpha';
$x .= 'kilo hotel foxtrot alpha gamma delta beta foxtrot hotel beta kilo';
$x .= 'juliet juliet lima delta foxtrot foxtrot gamma foxtrot golf lima';
$x .= 'kilo hotel juliet echo delta foxtrot alpha';
echo strlen($x);
