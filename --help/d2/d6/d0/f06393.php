<?php
$x = 'beta gamma india alpha hotel';
$x .= 'golf juliet echo hotel kilo foxtrot hotel alpha hotel';
$x .= 'delta alpha echo hotel';
$x .= 'echo alpha delta lima hotel juliet india hotel echo lima';
$x .= 'echo echo delta gamma beta india delta beta echo';
$x .= 'alpha golf echo india kilo';
$x .= 'alpha golf delta beta india india delta';
$x .= 'hotel golf foxtrot alpha gamma beta foxtrot juliet lima alpha juliet foxtrot';
$x .= 'alpha lima foxtrot foxtrot alpha';
$x .= 'hotel lima golf';
$x .= 'foxtrot india hotel hotel echo';
$x .= 'india gamma golf echo delta india';
echo strlen($x);
