<?php
$x = 'beta delta gamma juliet india hotel foxtrot kilo kilo';
$x .= 'alpha foxtrot golf foxtrot juliet';
$x .= 'alpha alpha india hotel foxtrot lima juliet beta delta kilo';
$x .= 'juliet hotel hotel delta juliet gamma alpha alpha golf juliet lima';
echo strlen($x);
