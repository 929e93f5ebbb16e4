<?php
$x = 'hotel kilo lima gamma india';
$x .= 'alpha beta lima india echo kilo juliet';
$x .= 'india kilo hotel foxtrot';
$x .= 'delta india juliet kilo delta kilo india foxtrot';
$x .= 'juliet india echo alpha lima gamma alpha gamma india gamma delta';
$x .= 'foxtrot golf alpha kilo golf alpha india';
$x .= 'golf echo hotel';
echo strlen($x);
