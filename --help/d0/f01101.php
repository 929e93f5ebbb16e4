<?php
$x = 'juliet juliet alpha delta';
$x .= 'india lima delta alpha lima hotel beta echo golf kilo kilo foxtrot';
$x .= 'alpha hotel juliet beta kilo hotel beta hotel golf juliet juliet';
$x .= 'kilo lima hotel echo echo india lima foxtrot alpha delta kilo echo';
$x .= 'juliet alpha foxtrot';
$x .= 'golf lima kilo lima lima india gamma beta foxtrot india kilo';
$x .= 'lima foxtrot lima juliet delta foxtrot beta lima gamma hotel gamma';
$x .= 'echo gamma foxtrot echo beta lima lima gamma kilo beta';
$x .= 'beta golf beta lima echo hotel hotel juliet india';
echo strlen($x);
