<?php
$x = 'foxtrot foxtrot india gamma juliet golf gamma delta delta';
$x .= 'foxtrot echo alpha foxtrot echo alpha alpha golf india hotel';
$x .= 'india foxtrot hotel lima foxtrot hotel juliet delta';
$x .= 'hotel lima golf hotel lima foxtrot';
$x .= 'kilo kilo juliet india foxtrot echo delta alpha beta';
$x .= 'kilo beta lima echo foxtrot delta juliet';
$x .= 'beta kilo lima delta echo beta hotel golf beta kilo juliet golf';
$x .= 'lima gamma india echo golf gamma lima';
$x .= 'india alpha gamma golf india alpha golf beta foxtrot';
$x .= 'beta juliet echo foxtrot juliet echo delta';
$x .= 'kilo gamma juliet';
$x .= 'delta kilo alpha india india echo juliet lima alpha';
$x .= 'gamma juliet lima alpha india foxtrot delta';
$x .= 'hotel alpha hotel kilo echo';
$x .= 'india golf kilo echo india echo juliet india foxtrot golf gamma echo';
echo strlen($x);
