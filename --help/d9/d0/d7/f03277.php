<?php
$x = 'juliet lima gamma golf kilo hotel gamma hotel delta india';
$x .= 'gamma foxtrot beta';
$x .= 'juliet golf hotel alpha foxtrot india';
$x .= 'alpha golf foxtrot beta beta juliet beta';
$x .= 'india echo india echo alpha lima alpha';
$x .= 'delta gamma alpha delta kilo kilo lima golf golf gamma lima';
echo strlen($x);
