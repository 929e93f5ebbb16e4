<?php
$x = 'lima echo india';
$x .= 'beta beta golf delta beta kilo alpha lima';
$x .= 'echo hotel alpha alpha foxtrot golf beta hotel';
$x .= 'delta india kilo delta beta beta gamma hotel lima alpha beta';
$x .= 'india golf juliet gamma beta hotel echo alpha delta';
$x .= 'hotel alpha golf kilo gamma kilo lima delta alpha';
$x .= 'beta golf alpha beta beta delta golf lima juliet lima delta';
$x .= 'echo golf foxtrot beta golf hotel echo golf delta';
$x .= 'hotel foxtrot juliet lima india echo beta alpha lima alpha';
$x .= 'golf lima alpha echo kilo india echo india beta gamma foxtrot';
$x .= 'alpha beta juliet lima golf juliet golf golf juliet beta hotel lima';
$x .= 'kilo delta golf delta beta kilo beta gamma foxtrot juliet kilo gamma';
$x .= 'foxtrot delta golf foxtrot lima foxtrot kilo gamma echo gamma hotel';
$x .= 'juliet lima echo kilo india delta juliet hotel golf';
echo strlen($x);
