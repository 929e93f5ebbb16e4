<?php
$x = 'lima delta alpha gamma alpha echo delta alpha kilo alpha juliet golf';
$x .= 'juliet juliet lima delta foxtrot golf beta hotel india';
$x .= 'foxtrot golf juliet india lima lima golf alpha foxtrot juliet';
$x .= 'alpha hotel kilo alpha echo echo hotel golf';
$x .= 'alpha lima delta beta delta hotel gamma delta';
$x .= 'golf kilo lima foxtrot lima juliet foxtrot echo juliet';
$x .= 'gamma golf golf';
$x .= 'foxtrot juliet golf golf echo kilo foxtrot golf lima juliet lima kilo';
$x .= 'alpha golf lima echo hotel echo beta';
$x .= 'beta juliet hotel lima hotel kilo kilo hotel beta alpha gamma';
$x .= 'lima india gamma kilo alpha delta alpha india lima';
$x .= 'gamma golf india lima foxtrot beta lima lima gamma echo lima kilo';
$x .= 'foxtrot alpha beta golf beta gamma alpha echo hotel';
$x .= 'hotel foxtrot alpha beta';
echo strlen($x);
