<?php
$x = 'golf echo juliet beta golf';
$x .= 'india foxtrot hotel delta delta gamma golf foxtrot golf kilo';
$x .= 'gamma alpha golf hotel india beta beta echo juliet delta';
$x .= 'gamma delta india kilo gamma kilo alpha india beta';
$x .= 'foxtrot delta foxtrot beta gamma';
echo strlen($x);
