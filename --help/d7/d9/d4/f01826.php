<?php
$x = 'alpha hotel alpha kilo lima alpha delta foxtrot beta lima golf';
$x .= 'beta lima lima india foxtrot delta golf alpha beta india';
$x .= 'foxtrot kilo foxtrot lima foxtrot delta india';
$x .= 'delta delta juliet delta juliet alpha';
$x .= 'kilo juliet juliet beta';
$x .= 'juliet gamma beta india hotel';
$x .= 'india golf hotel golf echo hotel kilo gamma foxtrot golf juliet';
$x .= 'gamma india beta';
$x .= 'juliet india lima golf echo india juliet beta hotel';
echo strlen($x);
