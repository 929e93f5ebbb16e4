<?php
$x = 'india lima foxtrot india echo echo juliet kilo alpha golf golf';
$x .= 'echo echo kilo lima golf echo';
$x .= 'juliet foxtrot india juliet hotel golf india echo';
$x .= 'alpha echo lima lima';
$x .= 'gamma lima alpha hotel foxtrot juliet alpha echo gamma foxtrot beta hotel';
$x .= 'delta foxtrot lima juliet india juliet';
$x .= 'echo gamma gamma echo foxtrot delta echo india';
$x .= 'echo alpha hotel beta hotel lima';
$x .= 'golf delta kilo delta india gamma alpha delta foxtrot hotel lima';
$x .= 'delta delta india hotel foxtrot echo delta beta hotel gamma';
$x .= 'golf delta lima gamma';
$x .= 'india golf gamma';
$x .= 'hotel hotel kilo alpha beta golf lima foxtrot juliet juliet hotel';
echo strlen($x);
