<?php
$x = 'golf lima hotel hotel india golf alpha beta';
$x .= 'gamma kilo kilo beta india delta india golf golf';
$x .= 'delta beta golf kilo delta foxtrot alpha foxtrot golf delta alpha';
$x .= 'kilo golf hotel golf echo';
$x .= 'hotel hotel beta delta beta kilo foxtrot india juliet india golf';
$x .= 'echo india beta india beta juliet';
$x .= 'kilo india kilo gamma foxtrot juliet juliet alpha golf kilo';
$x .= 'hotel alpha gamma delta india echo echo lima hotel echo';
$x .= 'beta echo kilo delta golf foxtrot foxtrot delta delta kilo delta echo';
$x .= 'delta hotel kilo hotel echo echo beta golf';
echo strlen($x);
