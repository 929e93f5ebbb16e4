<?php
$x = 'juliet hotel delta india echo';
$x .= 'foxtrot golf kilo lima';
$x .= 'kilo juliet hotel india gamma';
$x .= 'kilo delta delta gamma juliet golf hotel';
$x .= 'echo echo golf alpha golf golf alpha echo lima';
$x .= 'india golf alpha india foxtrot kilo delta kilo';
$x .= 'hotel beta delta juliet gamma delta hotel delta hotel echo gamma';
$x .= 'beta delta alpha echo india india juliet juliet golf beta';
$x .= 'hotel lima beta kilo lima delta delta gamma';
$x .= 'gamma foxtrot alpha foxtrot foxtrot gamma kilo';
$x .= 'hotel gamma hotel golf';
$x .= 'lima gamma delta hotel echo juliet beta alpha india delta echo foxtrot';
$x .= 'alpha foxtrot beta lima';
$x .= 'echo india lima hotel hotel hotel gamma foxtrot kilo echo foxtrot kilo';
$x .= 'kilo beta alpha gamma';
$x .= 'beta lima alpha juliet beta india juliet india echo kilo kilo';
$x .= 'hotel golf alpha beta kilo beta';
echo strlen($x);
