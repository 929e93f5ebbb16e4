<?php
$x = 'echo delta echo gamma golf india kilo lima hotel juliet lima';
$x .= 'beta kilo lima beta kilo lima juliet kilo beta echo foxtrot hotel';
$x .= 'alpha delta echo alpha foxtrot';
$x .= 'foxtrot echo alpha hotel india gamma golf delta lima';
$x .= 'hotel echo beta alpha gamma delta india beta juliet echo foxtrot';
$x .= 'alpha foxtrot gamma beta india juliet lima delta hotel kilo hotel foxtrot';
$x .= 'lima gamma alpha lima delta beta delta hotel';
$x .= 'echo juliet beta lima echo beta delta beta golf lima hotel';
$x .= 'lima golf lima beta echo delta gamma foxtrot delta';
$x .= 'juliet hotel hotel hotel gamma golf foxtrot echo';
echo strlen($x);
