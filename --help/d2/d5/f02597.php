<?php
$x = 'delta foxtrot india gamma gamma foxtrot';
$x .= 'lima juliet gamma golf foxtrot hotel golf gamma';
$x .= 'hotel lima kilo echo india lima kilo foxtrot hotel india';
$x .= 'kilo delta india lima golf juliet alpha hotel lima golf golf hotel';
$x .= 'delta alpha golf lima';
$x .= 'kilo foxtrot kilo juliet echo juliet gamma lima delta delta kilo echo';
echo strlen($x);
