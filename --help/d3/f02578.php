<?php
$x = 'echo echo juliet beta golf kilo hotel golf alpha golf';
$x .= 'beta lima hotel foxtrot gamma hotel foxtrot kilo juliet echo foxtrot gamma';
echo strlen($x);
