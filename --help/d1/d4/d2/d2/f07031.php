<?php
$x = 'alpha lima hotel india beta hotel';
$x .= 'hotel echo lima echo foxtrot echo kilo gamma foxtrot hotel hotel';
$x .= 'hotel golf foxtrot kilo india foxtrot golf lima alpha echo';
$x .= 'beta india hotel beta lima lima hotel lima beta india juliet';
echo strlen($x);
