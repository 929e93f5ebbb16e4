<?php
$x = 'india kilo golf juliet beta';
$x .= 'golf gamma golf beta foxtrot lima';
$x .= 'alpha echo hotel india alpha alpha echo delta alpha beta';
$x .= 'hotel alpha foxtrot beta';
$x .= 'gamma alpha foxtrot lima alpha';
$x .= 'kilo lima alpha india hotel echo';
$x .= 'delta gamma kilo';
$x .= 'india alpha hotel beta gamma';
$x .= 'delta foxtrot beta hotel';
$x .= 'juliet juliet lima foxtrot gamma gamma alpha golf echo';
$x .= 'hotel gamma echo alpha hotel foxtrot';
$x .= 'foxtrot juliet lima alpha';
$x .= 'kilo foxtrot golf alpha foxtrot foxtrot juliet golf';
$x .= 'echo delta hotel';
echo strlen($x);
