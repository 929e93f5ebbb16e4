<?php
$x = 'gamma gamma alpha lima gamma golf alpha gamma';
$x .= 'lima hotel golf foxtrot kilo';
$x .= 'echo gamma juliet alpha beta india echo';
$x .= 'juliet india gamma india kilo beta hotel alpha kilo hotel juliet alpha';
$x .= 'foxtrot golf juliet delta beta gamma kilo gamma juliet';
$x .= 'kilo gamma foxtrot kilo alpha gamma beta kilo golf lima';
$x .= 'kilo lima delta delta foxtrot echo india';
$x .= 'foxtrot hotel gamma lima delta hotel echo gamma kilo lima lima';
$x .= 'foxtrot india golf hotel';
$x .= 'hotel foxtrot beta india juliet india hotel';
$x .= 'delta kilo beta hotel alpha golf echo';
$x .= 'golf lima golf gamma lima';
$x .= 'hotel echo echo delta alpha foxtrot foxtrot lima';
$x .= 'kilo delta kilo alpha foxtrot hotel gamma juliet india alpha';
$x .= 'kilo gamma foxtrot kilo';
echo strlen($x);
