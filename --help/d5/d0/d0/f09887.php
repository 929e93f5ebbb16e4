<?php
$x = 'lima gamma hotel india gamma foxtrot foxtrot golf india india';
$x .= 'hotel hotel lima hotel gamma hotel delta hotel';
echo strlen($x);
