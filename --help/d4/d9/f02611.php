<?php
$x = 'foxtrot hotel juliet foxtrot juliet kilo';
$x .= 'golf golf delta alpha beta echo alpha juliet beta echo echo gamma';
$x .= 'india kilo gamma lima';
$x .= 'golf golf alpha golf lima gamma india juliet kilo foxtrot';
$x .= 'gamma golf alpha';
$x .= 'hotel india hotel hotel';
$x .= 'hotel gamma juliet golf alpha lima delta lima alpha foxtrot';
$x .= 'alpha echo juliet kilo gamma lima india hotel alpha alpha golf';
$x .= 'juliet juliet beta lima gamma lima lima kilo gamma alpha lima';
$x .= 'hotel gamma beta hotel kilo beta';
$x .= 'golf juliet golf';
$x .= 'india gamma hotel alpha alpha lima foxtrot lima juliet delta india';
$x .= 'foxtrot gamma gamma foxtrot juliet';
echo strlen($x);
