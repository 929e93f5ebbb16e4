<?php
$x = 'india india juliet kilo golf delta delta foxtrot lima hotel';
$x .= 'hotel gamma echo delta hotel';
$x .= 'india echo juliet india juliet gamma india hotel gamma';
$x .= 'beta gamma lima kilo juliet echo';
$x .= 'gamma india india juliet echo lima gamma beta juliet beta lima hotel';
echo strlen($x);
