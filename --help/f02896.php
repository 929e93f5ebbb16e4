<?php
$x = 'beta delta alpha gamma gamma foxtrot india foxtrot foxtrot foxtrot alpha';
$x .= 'delta beta beta foxtrot echo india hotel juliet india alpha delta';
$x .= 'foxtrot beta gamma alpha golf beta juliet';
$x .= 'gamma echo beta alpha beta kilo hotel kilo foxtrot';
$x .= 'india delta beta alpha echo';
$x .= 'delta golf hotel hotel lima juliet';
$x .= 'delta golf india india india juliet hotel alpha echo';
$x .= 'foxtrot echo foxtrot';
$x .= 'alpha echo beta india kilo beta beta echo echo lima foxtrot golf';
$x .= 'alpha beta gamma lima golf echo lima india india alpha delta';
$x .= 'juliet echo hotel echo beta kilo foxtrot alpha foxtrot hotel foxtrot hotel';
$x .= 'kilo kilo echo delta golf echo india hotel echo';
$x .= 'beta alpha delta gamma beta foxtrot beta gamma india golf gamma';
$x .= 'india hotel kilo';
$x .= 'juliet india alpha foxtrot foxtrot';
$x .= 'india gamma alpha juliet juliet lima beta gamma alpha';
echo strlen($x);
