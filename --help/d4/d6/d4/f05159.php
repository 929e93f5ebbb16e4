<?php
$x = 'foxtrot golf kilo beta delta beta foxtrot juliet hotel kilo echo foxtrot';
$x .= 'lima hotel delta';
$x .= 'alpha echo foxtrot gamma foxtrot india alpha hotel gamma alpha hotel kilo';
$x .= 'lima delta kilo hotel juliet golf kilo golf';
$x .= 'foxtrot beta hotel golf';
$x .= 'delta foxtrot echo alpha beta golf';
$x .= 'echo foxtrot echo hotel alpha foxtrot kilo delta echo delta juliet';
$x .= 'alpha hotel lima golf kilo alpha juliet delta alpha golf gamma';
$x .= 'hotel hotel kilo lima';
$x .= 'delta golf golf hotel hotel';
$x .= 'juliet lima beta';
$x .= 'juliet beta echo foxtrot golf echo';
$x .= 'beta beta alpha';
$x .= 'foxtrot beta hotel lima';
$x .= 'foxtrot foxtrot delta delta echo golf beta';
$x .= 'lima india hotel';
echo strlen($x);
