<?php
$x = 'hotel india india echo alpha alpha foxtrot alpha';
$x .= 'juliet echo gamma';
$x .= 'lima gamma beta golf alpha india india foxtrot';
$x .= 'alpha india hotel golf lima foxtrot foxtrot golf beta india hotel';
$x .= 'kilo hotel kilo alpha india alpha';
$x .= 'lima delta juliet india echo echo india lima kilo gamma beta echo';
$x .= 'india india gamma lima lima echo alpha beta alpha echo gamma';
$x .= 'lima beta beta foxtrot india';
$x .= 'golf delta india juliet';
$x .= 'beta echo alpha delta hotel alpha golf golf';
$x .= 'echo india golf gamma golf juliet gamma echo';
$x .= 'lima gamma beta golf kilo delta gamma kilo';
$x .= 'india alpha juliet echo juliet beta';
$x .= 'kilo gamma lima hotel delta';
$x .= 'gamma india foxtrot hotel foxtrot juliet foxtrot hotel lima alpha golf gamma';
$x .= 'golf golf lima alpha';
$x .= 'gamma foxtrot delta foxtrot kilo beta foxtrot hotel';
echo strlen($x);
