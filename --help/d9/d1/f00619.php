<?php
$x = 'lima golf foxtrot juliet delta lima';
$x .= 'echo juliet beta lima beta delta echo alpha';
$x .= 'alpha india lima delta';
$x .= 'echo juliet delta india juliet foxtrot beta hotel gamma delta foxtrot golf';
$x .= 'hotel kilo beta echo kilo echo echo lima gamma beta hotel';
$x .= 'kilo delta lima delta gamma beta india foxtrot gamma beta kilo juliet';
$x .= 'india delta kilo';
$x .= 'delta hotel gamma';
$x .= 'beta india echo juliet echo india golf gamma foxtrot';
$x .= 'india beta india';
$x .= 'gamma delta beta india delta delta delta';
echo strlen($x);
