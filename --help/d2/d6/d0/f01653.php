<?php
$x = 'alpha alpha echo kilo india hotel hotel foxtrot kilo golf kilo';
$x .= 'alpha hotel gamma';
$x .= 'india beta alpha';
$x .= 'gamma alpha india india golf lima';
$x .= 'gamma alpha juliet juliet';
$x .= 'foxtrot beta hotel delta india alpha echo echo foxtrot kilo delta';
echo strlen($x);
