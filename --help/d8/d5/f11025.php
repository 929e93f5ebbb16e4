<?php
$x = 'india echo delta hotel foxtrot lima alpha foxtrot india kilo';
$x .= 'alpha juliet echo foxtrot foxtrot alpha';
$x .= 'gamma india golf';
$x .= 'hotel foxtrot beta gamma foxtrot beta delta delta echo kilo india';
$x .= 'lima beta lima';
$x .= 'gamma echo echo echo lima kilo gamma alpha';
$x .= 'lima gamma delta gamma alpha lima gamma hotel hotel india alpha';
$x .= 'kilo hotel foxtrot';
$x .= 'foxtrot kilo beta india kilo golf echo beta delta juliet golf echo';
$x .= 'india echo delta beta echo golf gamma lima golf golf';
$x .= 'beta lima beta';
$x .= 'india beta golf hotel kilo';
$x .= 'foxtrot hotel gamma golf gamma kilo beta foxtrot delta juliet kilo';
$x .= 'hotel india hotel';
$x .= 'golf gamma lima delta india juliet';
echo strlen($x);
