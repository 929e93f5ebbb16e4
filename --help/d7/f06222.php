<?php
$x = 'foxtrot hotel delta kilo hotel beta kilo foxtrot hotel lima';
$x .= 'hotel gamma juliet delta juliet hotel beta india beta hotel golf alpha';
$x .= 'gamma kilo juliet echo kilo india beta delta delta juliet lima';
$x .= 'alpha golf hotel golf beta foxtrot juliet';
$x .= 'india alpha india hotel foxtrot';
$x .= 'juliet foxtrot foxtrot';
echo strlen($x);
