<?php
$x = 'kilo juliet delta gamma kilo alpha';
$x .= 'gamma foxtrot hotel echo kilo golf lima';
$x .= 'india echo lima kilo india foxtrot';
$x .= 'delta echo golf gamma hotel gamma lima golf golf';
$x .= 'lima gamma foxtrot alpha echo hotel gamma lima golf india hotel india';
$x .= 'foxtrot india beta india india echo hotel echo alpha';
$x .= 'foxtrot hotel echo foxtrot golf hotel';
$x .= 'golf foxtrot kilo kilo gamma alpha echo';
$x .= 'india beta alpha golf gamma delta hotel golf golf';
$x .= 'gamma lima gamma alpha alpha gamma beta kilo beta lima';
$x .= 'delta hotel india hotel beta juliet kilo lima india hotel beta juliet';
$x .= 'echo hotel beta foxtrot juliet alpha hotel delta foxtrot beta';
$x .= 'india hotel gamma alpha foxtrot beta kilo lima kilo';
$x .= 'alpha india golf beta juliet juliet gamma kilo hotel kilo lima';
echo strlen($x);
