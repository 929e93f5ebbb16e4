<?php
$x = 'alpha lima gamma beta golf india kilo hotel hotel india juliet';
$x .= 'india juliet echo alpha echo golf delta delta echo foxtrot';
$x .= 'lima golf delta echo golf golf echo hotel beta delta';
$x .= 'kilo alpha foxtrot hotel echo kilo kilo kilo golf foxtrot delta';
$x .= 'hotel golf india kilo alpha kilo juliet juliet lima gamma gamma hotel';
$x .= 'india juliet gamma echo alpha hotel foxtrot hotel';
echo strlen($x);
