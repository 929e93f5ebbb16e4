<?php
$x = 'lima delta delta';
$x .= 'beta kilo echo golf';
$x .= 'hotel lima golf foxtrot juliet foxtrot india alpha lima lima hotel';
$x .= 'india golf lima gamma beta gamma delta echo echo';
$x .= 'echo juliet foxtrot foxtrot kilo hotel';
$x .= 'kilo delta echo gamma echo';
echo strlen($x);
