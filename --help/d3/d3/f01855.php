<?php
$x = 'alpha india hotel delta';
$x .= 'alpha delta delta alpha';
$x .= 'juliet kilo foxtrot hotel';
$x .= 'alpha juliet echo gamma foxtrot';
$x .= 'hotel lima lima';
$x .= 'gamma hotel foxtrot delta beta alpha india lima';
$x .= 'golf lima golf beta india golf';
echo strlen($x);
