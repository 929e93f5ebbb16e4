<?php
$x = 'kilo hotel india hotel';
$x .= 'golf lima foxtrot kilo';
$x .= 'gamma golf alpha foxtrot kilo kilo echo golf juliet beta lima';
$x .= 'golf foxtrot juliet india hotel alpha beta golf';
$x .= 'echo echo india beta echo india hotel lima juliet alpha echo hotel';
$x .= 'hotel hotel delta';
echo strlen($x);
