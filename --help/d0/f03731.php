<?php
$x = 'hotel echo hotel golf';
$x .= 'echo hotel golf lima delta';
$x .= 'gamma hotel golf juliet juliet foxtrot delta golf kilo delta juliet lima';
$x .= 'alpha alpha gamma hotel golf delta';
$x .= 'india alpha delta kilo golf alpha golf india india echo juliet';
$x .= 'echo beta lima golf hotel kilo beta alpha delta alpha';
$x .= 'golf foxtrot beta india juliet beta kilo';
$x .= 'echo juliet delta echo';
$x .= 'hotel gamma kilo';
$x .= 'gamma beta hotel alpha alpha';
$x .= 'gamma india delta golf golf alpha juliet gamma kilo juliet';
$x .= 'golf kilo lima alpha echo';
$x .= 'beta lima juliet gamma kilo hotel lima foxtrot kilo beta';
echo strlen($x);
