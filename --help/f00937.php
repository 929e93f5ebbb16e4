<?php
$x = 'foxtrot golf echo echo beta';
$x .= 'india golf hotel gamma golf hotel hotel echo';
$x .= 'hotel delta hotel golf foxtrot beta echo india hotel gamma beta juliet';
$x .= 'beta india juliet hotel echo gamma gamma lima gamma gamma gamma';
$x .= 'hotel india foxtrot india lima kilo beta delta gamma golf kilo hotel';
$x .= 'kilo beta echo india alpha juliet foxtrot delta gamma golf lima';
$x .= 'golf beta lima echo foxtrot hotel golf lima gamma golf';
echo strlen($x);
