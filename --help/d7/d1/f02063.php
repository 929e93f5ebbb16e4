<?php
$x = 'beta alpha echo';
$x .= 'gamma kilo beta alpha';
$x .= 'delta lima kilo';
$x .= 'alpha foxtrot golf delta kilo juliet beta lima';
$x .= 'juliet lima gamma india kilo gamma golf';
$x .= 'kilo juliet delta beta juliet echo';
$x .= 'india lima gamma gamma lima hotel hotel kilo beta gamma golf delta';
$x .= 'lima delta juliet juliet kilo delta india';
$x .= 'juliet foxtrot lima gamma foxtrot delta delta gamma india';
$x .= 'golf lima gamma';
$x .= 'gamma gamma lima alpha gamma beta golf india';
$x .= 'lima india echo juliet delta foxtrot india beta delta beta beta juliet';
echo strlen($x);
