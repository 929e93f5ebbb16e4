<?php
$x = 'lima foxtrot echo kilo delta hotel juliet delta india kilo lima alpha';
$x .= 'alpha echo juliet alpha alpha india golf gamma echo beta';
$x .= 'golf lima foxtrot golf foxtrot beta';
$x .= 'alpha beta beta';
$x .= 'hotel kilo beta echo';
$x .= 'gamma echo juliet golf golf delta hotel beta lima';
$x .= 'alpha lima lima kilo gamma lima juliet alpha foxtrot foxtrot';
$x .= 'kilo golf golf echo delta india';
$x .= 'alpha echo beta kilo juliet echo kilo hotel';
$x .= 'echo kilo golf lima alpha delta hotel foxtrot golf beta hotel delta';
$x .= 'golf kilo echo';
$x .= 'kilo echo juliet juliet hotel juliet lima hotel';
$x .= 'india echo india hotel';
$x .= 'golf kilo gamma';
$x .= 'beta foxtrot golf gamma india lima';
echo strlen($x);
