<?php
$x = 'gamma india gamma beta alpha kilo beta india golf';
$x .= 'india foxtrot juliet hotel lima hotel';
$x .= 'echo juliet hotel hotel juliet delta';
echo strlen($x);
