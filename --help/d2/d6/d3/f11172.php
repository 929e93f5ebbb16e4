<?php
$x = 'gamma foxtrot gamma alpha golf hotel delta beta foxtrot golf';
$x .= 'echo foxtrot kilo golf';
$x .= 'alpha india juliet foxtrot beta lima hotel foxtrot lima';
$x .= 'beta foxtrot india india foxtrot india hotel lima';
$x .= 'juliet juliet kilo hotel alpha golf kilo alpha gamma delta juliet';
$x .= 'alpha echo lima india echo alpha alpha lima beta';
$x .= 'alpha kilo beta kilo alpha india india foxtrot beta kilo foxtrot';
$x .= 'kilo beta alpha foxtrot foxtrot';
echo strlen($x);
