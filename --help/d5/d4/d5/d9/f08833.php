<?php
$x = 'golf foxtrot foxtrot gamma echo juliet juliet lima alpha beta';
$x .= 'golf lima lima alpha alpha delta india juliet beta india beta';
$x .= 'kilo beta kilo juliet beta foxtrot kilo juliet hotel foxtrot';
$x .= 'echo golf foxtrot golf india delta hotel lima';
$x .= 'alpha lima echo india lima lima india kilo juliet beta';
$x .= 'delta lima beta gamma juliet juliet juliet';
$x .= 'golf kilo golf india india golf gamma foxtrot alpha echo hotel';
$x .= 'lima echo foxtrot kilo india india foxtrot';
$x .= 'foxtrot juliet juliet alpha golf alpha golf hotel juliet foxtrot';
$x .= 'beta foxtrot hotel juliet alpha beta gamma';
$x .= 'foxtrot hotel golf lima beta foxtrot foxtrot';
$x .= 'india juliet alpha lima foxtrot golf beta';
$x .= 'india hotel india echo gamma hotel juliet delta lima hotel india echo';
$x .= 'echo golf echo gamma india hotel alpha kilo lima';
$x .= 'beta beta gamma hotel gamma kilo gamma hotel gamma beta beta gamma';
echo strlen($x);
