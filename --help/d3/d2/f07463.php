<?php
$x = 'beta kilo gamma beta juliet beta india hotel gamma foxtrot echo';
$x .= 'echo golf juliet lima golf';
$x .= 'golf golf juliet foxtrot beta beta alpha';
$x .= 'juliet juliet lima delta golf beta alpha beta hotel alpha kilo';
$x .= 'hotel juliet hotel alpha hotel kilo foxtrot india';
echo strlen($x);
