<?php
$x = 'foxtrot juliet juliet alpha juliet hotel kilo beta gamma';
$x .= 'lima india hotel juliet';
$x .= 'india beta hotel';
$x .= 'gamma beta hotel echo';
$x .= 'golf lima gamma kilo lima echo echo';
$x .= 'india india beta';
$x .= 'gamma foxtrot beta gamma gamma india beta golf gamma';
$x .= 'hotel kilo lima hotel golf alpha';
$x .= 'alpha juliet lima hotel echo delta alpha';
$x .= 'alpha golf echo echo lima kilo';
$x .= 'juliet alpha alpha lima echo hotel gamma juliet beta gamma india golf';
$x .= 'golf echo india alpha foxtrot';
echo strlen($x);
