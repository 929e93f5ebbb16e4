<?php
$x = 'golf foxtrot golf alpha golf beta foxtrot juliet india echo hotel';
$x .= 'juliet alpha beta kilo';
$x .= 'juliet golf india hotel lima alpha echo kilo foxtrot golf';
$x .= 'hotel golf beta';
$x .= 'lima lima foxtrot kilo golf delta beta beta juliet foxtrot lima';
$x .= 'echo delta alpha delta kilo lima lima echo';
$x .= 'juliet juliet golf kilo juliet gamma beta lima beta beta delta';
$x .= 'golf beta lima india golf lima delta';
$x .= 'gamma alpha alpha';
$x .= 'juliet beta beta';
$x .= 'echo gamma kilo foxtrot gamma india alpha';
$x .= 'beta beta echo hotel beta lima india kilo beta gamma kilo';
$x .= 'juliet india india';
$x .= 'delta india foxtrot juliet juliet gamma alpha delta juliet';
echo strlen($x);
